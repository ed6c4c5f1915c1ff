// FRU_Abt: the About dialog with its picture, a few lines on the program and its version.
#pragma once

#include <QDialog>

class ClickableImage;
class QLabel;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

protected:
    void reject() override; // Escape closes nothing: a click on the picture closes the dialog,
    void closeEvent(QCloseEvent* event) override; // and so does the window manager's close

private:
    void FormCreate();
    void Image1Click();

    ClickableImage* Image1;
    QLabel* VersionLabel;
};
