// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LazyIcon: an icon engine that makes the real icon on first use and hands every question on to it.
#include "ui/looks/LazyIcon.h"

#include <map>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

// Whether QIcon hands an engine's scaledPixmap() the size in device pixels (Qt 6.4: the size asked for
// times the scale) or the size asked for (Qt 6.8). Qt's documentation says neither, so the Qt the program
// runs on is asked once, with an engine that only notes what it is given.
bool ScaledPixmapGetsDevicePixels() {
    static const bool devicePixels = [] {
        class Probe : public QIconEngine {
        public:
            explicit Probe(QSize* given) : given_(given) {}
            void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
            QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
                *given_ = size;
                return {};
            }
            QIconEngine* clone() const override { return new Probe(given_); }

        private:
            QSize* given_;
        };
        QSize given;
        QIcon(new Probe(&given)).pixmap(QSize(10, 10), 2.0);
        return given == QSize(20, 20);
    }();
    return devicePixels;
}

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(ScaledPixmapGetsDevicePixels() ? size / scale : size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!icon_)
            icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon LazyIcon(std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(std::move(make)));
}

QIcon SharedLazyIcon(const QString& key, std::function<QIcon()> make) {
    // Emptied as the application ends: no pixmap outlives it.
    static std::map<QString, QIcon>* icons = [] {
        auto* made = new std::map<QString, QIcon>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
        return made;
    }();
    if (!icons)
        return LazyIcon(std::move(make));
    auto [place, added] = icons->try_emplace(key);
    if (added)
        place->second = LazyIcon(std::move(make));
    return place->second;
}
