// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardFocus: whether this session gives windows the keyboard focus at all; a compositor without a
// keyboard (weston's headless backend) gives none, and tests of keys and focus are skipped there.
#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline bool KeyboardFocusAvailable() {
    static const bool available = [] {
        QWidget probe;
        probe.show();
        return QTest::qWaitForWindowExposed(&probe) &&
               QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == probe.windowHandle(); }, 2000);
    }();
    return available;
}

#define SKIP_WITHOUT_KEYBOARD_FOCUS()                                                                        \
    do {                                                                                                     \
        if (!KeyboardFocusAvailable())                                                                       \
            QSKIP("this session gives no window the keyboard focus");                                        \
    } while (false)
