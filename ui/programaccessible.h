// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the program's accessible root list its open context menus (the row menu) beside its
// windows. Qt leaves every pop-up out of the root, so that a screen reader walking the tree
// from the program finds no context menu's items; a menu of a menu bar stays where it is, below
// its bar. Call once, before anything asks for the program's accessible parts.
void listContextMenusAmongWindows();
