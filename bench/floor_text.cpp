// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text floor for the start-up benchmark: the kinds of widgets the CHECK window shows (a label, a masked
// line edit, a button) with text in the same font, closed on the window's first activation as CHECK is.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class FloorDialog : public QDialog {
public:
    FloorDialog() {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        setFont(font);
        resize(233, 107);
        auto* label = new QLabel(QStringLiteral("Noch          Tage bis zum"), this);
        label->setGeometry(24, 34, 119, 13);
        auto* edit = new QLineEdit(this);
        edit->setInputMask(QStringLiteral("09.09.9999"));
        edit->setText(QStringLiteral("01.01.2001"));
        edit->setGeometry(146, 30, 64, 21);
        auto* button = new QPushButton(QStringLiteral("&OK"), this);
        button->setGeometry(79, 77, 75, 25);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            closeOnce();
        return QDialog::event(event);
    }
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, [this] { closeOnce(); });
    }

private:
    void closeOnce() {
        if (!closing_)
            QTimer::singleShot(0, this, &QWidget::close);
        closing_ = true;
    }
    bool closing_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FloorDialog dialog;
    dialog.show();
    return QApplication::exec();
}
