// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows a dialog and quits: the floor for the start-up benchmark.
#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.show();
    QTimer::singleShot(0, &dialog, &QDialog::close);
    return QApplication::exec();
}
