// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// AboutDialog: the About dialog with its picture, a few lines on the program and its version.
#pragma once

#include "ui/windows/ProgramForm.h"

class ClickableImage;
class QLabel;

class TAboutForm : public ProgramForm {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

protected:
    // Escape, Enter and Space close the dialog as a click on the picture does: no control takes the
    // focus, so the keys come to the window itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void Image1Click();

    ClickableImage* Image1;
    QLabel* VersionLabel;
};
