// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelInstance: the bus decides which start is first (a name has one owner); the second calls Open.
#include "desktop/PanelInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {

const QString Name = QStringLiteral("org.example.Fristuhr.Panel");
const QString Path = QStringLiteral("/Panel");

} // namespace

PanelInstance::PanelInstance(QString lockPath) : lockPath_(std::move(lockPath)) {}

PanelInstance::Claim PanelInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        // Registered before the name is taken, so that a second start finds the call there at once.
        bus.registerObject(Path, this, QDBusConnection::ExportScriptableSlots);
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> taken =
            bus.interface()->registerService(Name, QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        // A bus that does not answer keeps no entry out.
        if (!taken.isValid() || taken.value() == QDBusConnectionInterface::ServiceRegistered)
            return Claim::First;
        bus.unregisterObject(Path);
        QDBusInterface first(Name, Path, QStringLiteral("org.example.Fristuhr.Panel"), bus);
        first.setTimeout(5000);
        first.call(QStringLiteral("Open"));
        return Claim::AskedTheFirst;
    }
    lock_ = std::make_unique<QLockFile>(lockPath_);
    if (lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError)
        return Claim::First; // a folder the lock cannot be made in never keeps the entry out
    return Claim::AnotherRuns;
}

void PanelInstance::Open() {
    Q_EMIT openAsked();
}
