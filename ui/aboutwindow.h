// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AnchoredArea;
class App;
class MenuBar1;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: the program's icon, version and maker, a link to its web page, the long
// text with the release history, and the ways to donate. Made on use, discarded when closed.
class Splash : public QDialog
{
    Q_OBJECT

public:
    Splash(App &app, MenuBar1 &menus, QWidget *parent = nullptr);

    AnchoredArea *content;
    // Close and Donate..., below the content.
    AnchoredArea *buttonRow;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QPlainTextEdit *EditField1;
    QPushButton *PPbutton;
    QPushButton *PPbutton1;
    QPushButton *PushButton1;
    QLabel *Canvas2;
    QPushButton *btnDonate;

    void PPbutton_Pressed();
    void PPbutton1_Pressed();
    void btnDonate_Pressed();
    void StaticText2_Pressed();

signals:
    // hasDonated changed and should be written to the preferences at once.
    void preferencesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillOnOpening();
    void donated(const char *pageUrl);

    App &app;
};
