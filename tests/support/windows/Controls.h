// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls: finding a window's controls by name in tests.
#pragma once

#include <source_location>
#include <type_traits>

#include <QString>
#include <QTest>
#include <QWidget>

// The control of type T named name inside parent. A miss fails the current test at the caller's line and
// gives a nameless stand-in of type T (owned by parent), so that the test goes on to its end harmlessly
// and the other tests still run. Outside a test run a miss is fatal.
template <typename T>
T* Control(QWidget* parent, const char* name, std::source_location where = std::source_location::current()) {
    if (T* widget = parent->findChild<T*>(QLatin1StringView(name)))
        return widget;
    const QByteArray message = "no control " + QByteArray(name) + " in " + parent->objectName().toUtf8();
    if (!QTest::currentTestFunction())
        qFatal("%s", message.constData());
    QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
    if constexpr (std::is_constructible_v<T, QWidget*>)
        return new T(parent);
    else
        return new T(QString(), parent);
}
