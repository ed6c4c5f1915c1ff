// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TerminationSignals: SIGTERM, SIGINT and SIGHUP (logout, shutdown, kill, a closed terminal) delivered as
// a Qt signal on the event loop, so that the program can end as if closed instead of at once.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one object at a time. The destructor puts the previous handlers back.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};
