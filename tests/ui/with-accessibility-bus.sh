#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on the X screen and session bus it is given, with the desktop's
# accessibility bus started on that session bus and switched on, as it is while a screen reader
# runs; only then does Qt send its accessibility events.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
QT_QPA_PLATFORM=xcb exec "$@"
