// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StatusNotifierItem: the org.kde.StatusNotifierItem interface at /StatusNotifierItem and the menu's
// com.canonical.dbusmenu at /MenuBar, under a name of the item's own (org.kde.StatusNotifierItem-PID-1), on
// the session bus; registered with org.kde.StatusNotifierWatcher, again when a watcher comes back.
#include "desktop/StatusNotifierItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QtEndian>

namespace {

// Puts an icon with a tooltip and a menu into the desktop's panel by serving two objects on the
// session bus. One adaptor answers the host's reads of title, tooltip and pictures and turns
// clicks into activated(); the other presents the QMenu's actions as numbered entries and turns
// clicks on them into trigger(). The constructor exports both objects, then show() takes the bus
// name and registers it with the watcher. The setters store a value first and signal afterwards,
// because the host answers a signal by reading the property back.
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

} // namespace

// One picture of the icon: width, height, ARGB32 in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    // Four bytes a pixel, row after row without padding: a 22 by 22 picture has 1936 bytes.
    QByteArray bytes;
};
using SniPixmaps = QList<SniPixmap>;

// The tooltip: icon name, pictures, title, text.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString text;
};

// An entry of the menu with its entries below it.
struct MenuLayout {
    // 0 is the root; actions count from 1.
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

// Names the properties an entry has lost, for the second argument of ItemsPropertiesUpdated.
struct MenuItemKeys {
    int id = 0;
    QStringList names;
};
using MenuItemKeysList = QList<MenuItemKeys>;

// One event of an EventGroup call, with the same four values that Event takes singly.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

// These declarations have to come before the first use of a type in qMetaTypeId or
// QVariant::fromValue, and outside any namespace.
Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)
Q_DECLARE_METATYPE(MenuLayout)
Q_DECLARE_METATYPE(MenuItemProperties)
Q_DECLARE_METATYPE(MenuItemKeys)
Q_DECLARE_METATYPE(MenuEvent)

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
    // The order of the fields is the wire format, here (iiay). Each reading operator must take
    // them in the order its writing operator puts them.
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip) {
    argument.beginStructure();
    // On the wire this is (sa(iiay)ss), the picture list being written by the operator for
    // SniPixmap.
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // A D-Bus signature cannot contain itself, so children travel as an array of variants, each
    // holding a whole entry: (ia{sv}av).
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The variant holds a structure not yet read; the cast runs this same operator on it, and
        // so reads the tree down to its leaves.
        item.children << qdbus_cast<MenuLayout>(child.variant());
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemKeys& item) {
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemKeys& item) {
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

namespace {

void RegisterTypes() {
    // The static runs the lambda once, however many items are made. QtDBus cannot send or receive
    // these types until they are registered, and the lists need a registration of their own.
    static const bool registered = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        qDBusRegisterMetaType<MenuLayout>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        qDBusRegisterMetaType<MenuItemKeys>();
        qDBusRegisterMetaType<MenuItemKeysList>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<MenuEventList>();
        return true;
    }();
    Q_UNUSED(registered);
}

// The icon at the sizes panels draw, ARGB32 in network byte order.
SniPixmaps Pixmaps(const QIcon& icon) {
    SniPixmaps pixmaps;
    for (const int size : {16, 22, 24, 32, 48}) {
        QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // An icon without a picture yields a null image at each size, so the list stays empty.
        if (image.isNull())
            continue;
        // The pixmap may come in another size than asked: smaller if the icon has only small
        // pictures, larger on a scaled screen, where ratio 2 gives 32 pixels for 16. A picture
        // that is not square keeps its shape, 32 by 16 becoming 16 by 8, which is why the image's
        // own width and height are sent below.
        if (image.width() != size)
            image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        auto* words = reinterpret_cast<quint32*>(bytes.data());
        // Format_ARGB32 keeps a pixel as one 32-bit word in the machine's byte order. On a
        // little-endian machine 0xAARRGGBB lies in memory as BB GG RR AA, and the swap makes it AA
        // RR GG BB; on a big-endian one nothing changes.
        for (qsizetype i = 0; i < bytes.size() / 4; ++i)
            words[i] = qToBigEndian(words[i]);
        pixmaps.append({image.width(), image.height(), bytes});
    }
    return pixmaps;
}

// A menu text as dbusmenu writes it: the access key's "&" as "_", a "_" of the text doubled.
QString MenuLabel(QString text) {
    // This has to come before the loop, or the "_" that the loop sets for an access key would be
    // doubled as well. "Save_as && &Quit" becomes "Save__as && &Quit" here and "Save__as & _Quit"
    // in the loop.
    text.replace(u'_', QStringLiteral("__"));
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "&" at the very end has no character to mark and is kept as it is.
        if (text[i] == u'&' && i + 1 < text.size()) {
            label += text[i + 1] == u'&' ? QStringLiteral("&") : QStringLiteral("_") + text[i + 1];
            ++i;
        } else {
            label += text[i];
        }
    }
    return label;
}

} // namespace

// The host's view of the item. The names and types of the properties, slots and signals are the
// D-Bus interface itself, so renaming one changes what hosts find. Title and tooltip are fetched
// from the item at each read, while the pictures are kept here.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    // QtDBus finds an adaptor as a child of the exported object, so the item must be its parent,
    // which also deletes it.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item) : QDBusAbstractAdaptor(item), item_(item) {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    // The name hosts remember the item's place by: the same from day to day.
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return item_->title(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    // Serves each property that names an icon, theme path or movie. With no icon name given, the
    // host has the pictures of IconPixmap to draw.
    QString empty() const { return {}; }
    SniPixmaps iconPixmap() const { return pixmaps_; }
    SniPixmaps noPixmaps() const { return {}; }
    // The item's one text goes into the title field; icon name, pictures and body text stay empty.
    SniToolTip toolTip() const { return {QString(), {}, item_->toolTip(), QString()}; }
    // False tells the host to call Activate on a click instead of opening the menu.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(MenuPath); }

    // Only stores them: setIcon must emit NewIcon afterwards for the host to fetch them.
    void setPixmaps(SniPixmaps pixmaps) { pixmaps_ = std::move(pixmaps); }

public Q_SLOTS:
    void Activate(int, int) { Q_EMIT item_->activated(); }
    // The secondary click does the same as the main one, and neither uses the position.
    void SecondaryActivate(int, int) { Q_EMIT item_->activated(); }
    // A host without the menu interface asks for the menu here: it opens where the pointer is.
    void ContextMenu(int x, int y) {
        // Opened from the event loop, so that the host's call is answered first. With item_ as the
        // timer's context, nothing opens once the item is gone.
        QTimer::singleShot(0, item_, [menu = item_->menu(), x, y] { menu->popup(QPoint(x, y)); });
    }
    void Scroll(int, const QString&) {}

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* item_;
    // Converted once in setIcon, so that a host's read costs no scaling.
    SniPixmaps pixmaps_;
};

// The menu's actions as dbusmenu entries: the root 0, each action its place in the menu plus one.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    DBusMenuAdaptor(QObject* parent, QMenu* menu) : QDBusAbstractAdaptor(parent), menu_(menu) {
        // Watches the actions the menu has at this moment, so the menu must be filled before the
        // item is built. A change to one raises the revision, from 1 to 2 the first time, and
        // parent 0 makes the host fetch the layout anew from the root.
        for (QAction* action : menu_->actions())
            connect(action, &QAction::changed, this, [this] { Q_EMIT LayoutUpdated(++revision_, 0); });
    }

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    // QtDBus sends the return value first and the non-const reference after it, so the reply is
    // the revision followed by the layout. The depth and the wanted property names are not looked
    // at: the root comes with its actions, an action comes alone.
    uint GetLayout(int parentId, int, const QStringList&, MenuLayout& layout) {
        // An id that belongs to no action gets this bare entry back, without properties or
        // children.
        layout = {parentId, {}, {}};
        if (parentId == 0) {
            // Tells the host that the root has entries below it to show.
            layout.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
            const QList<QAction*> actions = menu_->actions();
            for (qsizetype i = 0; i < actions.size(); ++i)
                layout.children.append({int(i + 1), properties(actions[i]), {}});
        } else if (QAction* action = actionOf(parentId)) {
            layout.properties = properties(action);
        }
        return revision_;
    }
    MenuItemPropertiesList GetGroupProperties(const QList<int>& ids, const QStringList&) {
        MenuItemPropertiesList items;
        for (const int id : ids) {
            // Ids without an action, the root's 0 among them, are left out of the answer.
            if (QAction* action = actionOf(id))
                items.append({id, properties(action)});
        }
        return items;
    }
    QDBusVariant GetProperty(int id, const QString& name) {
        QAction* action = actionOf(id);
        // A D-Bus variant has to hold some value, so an unknown id is answered with an empty
        // string.
        return QDBusVariant(action ? properties(action).value(name) : QVariant(QString()));
    }
    void Event(int id, const QString& eventId, const QDBusVariant&, uint) {
        // Hosts also report hovering, opening and closing, which need no action here.
        if (eventId != u"clicked")
            return;
        // The host may still be showing an older layout, so the id and the enabled state are
        // checked at the click. The action is the timer's context: if it is deleted before the
        // timer fires, nothing is triggered.
        if (QAction* action = actionOf(id); action && action->isEnabled())
            QTimer::singleShot(0, action, [action] { action->trigger(); }); // the host has its answer first
    }
    // Passes known ids on to Event and returns the others. With three actions, events for 2 and 7
    // handle 2 and return a list holding 7.
    QList<int> EventGroup(const MenuEventList& events) {
        QList<int> unknown;
        for (const MenuEvent& event : events) {
            if (actionOf(event.id))
                Event(event.id, event.eventId, event.data, event.timestamp);
            else
                unknown << event.id;
        }
        return unknown;
    }
    // False means the host need not fetch the layout again before opening: changes to the actions
    // have been announced by LayoutUpdated.
    bool AboutToShow(int) { return false; }
    QList<int> AboutToShowGroup(const QList<int>&, QList<int>& idErrors) {
        idErrors = {};
        return {};
    }

Q_SIGNALS:
    void ItemsPropertiesUpdated(const MenuItemPropertiesList& updated, const MenuItemKeysList& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    QAction* actionOf(int id) const {
        const QList<QAction*> actions = menu_->actions();
        // The reverse of the numbering in GetLayout: id 1 is actions[0], and 0, negative or too
        // large ids give null. Since an id is a place, inserting or removing an action shifts the
        // ids after it.
        return id >= 1 && id <= actions.size() ? actions[id - 1] : nullptr;
    }
    static QVariantMap properties(const QAction* action) {
        QVariantMap properties;
        // A separator carries its type alone; the host ignores text and state for it.
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
            return properties;
        }
        properties.insert(QStringLiteral("label"), MenuLabel(action->text()));
        // Enabled and visible are true by default in dbusmenu, so they are sent only when false.
        if (!action->isEnabled())
            properties.insert(QStringLiteral("enabled"), false);
        if (!action->isVisible())
            properties.insert(QStringLiteral("visible"), false);
        if (action->isCheckable()) {
            properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        return properties;
    }

    QMenu* menu_;
    uint revision_ = 1;
};

StatusNotifierItem::StatusNotifierItem(QMenu* menu, QObject* parent)
    : QObject(parent), menu_(menu),
      service_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid())) {
    // Must come before the objects are exported, since a host may read properties with these types
    // from then on.
    RegisterTypes();
    item_ = new StatusNotifierItemAdaptor(this);
    // The menu gets an object of its own because ExportAdaptors exports every adaptor of an
    // object: on a shared one, both interfaces would appear at both paths.
    auto* menuObject = new QObject(this);
    dbusMenu_ = new DBusMenuAdaptor(menuObject, menu_);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject(ItemPath, this, QDBusConnection::ExportAdaptors);
    bus.registerObject(MenuPath, menuObject, QDBusConnection::ExportAdaptors);
    // A panel that restarts brings its watcher back: the item registers with it again.
    auto* watcher = new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { registerWithWatcher(); });
}

// Giving up the name is also how the watcher learns that the item has gone. The adaptors are
// deleted after this as children.
StatusNotifierItem::~StatusNotifierItem() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(ItemPath);
    bus.unregisterObject(MenuPath);
    bus.unregisterService(service_);
}

// True once the watcher has accepted the item. After false because no watcher answered, the watch
// set up in the constructor still registers the item when one appears.
bool StatusNotifierItem::show() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The name is taken before the watcher hears of it, because the host reaches the item's
    // objects through that name.
    bus.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService);
    return registerWithWatcher();
}

bool StatusNotifierItem::registerWithWatcher() {
    QDBusInterface watcher(Watcher, QStringLiteral("/StatusNotifierWatcher"), Watcher,
                           QDBusConnection::sessionBus());
    // The call blocks the caller, so a watcher that hangs is given up after 2000 ms.
    watcher.setTimeout(2000);
    const QDBusMessage reply = watcher.call(QStringLiteral("RegisterStatusNotifierItem"), service_);
    // A missing watcher, a refusal and a timeout all come back as an error message, which gives
    // false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    icon_ = icon;
    // The pictures must be in place before NewIcon goes out, or the host would read the old ones.
    item_->setPixmaps(Pixmaps(icon));
    Q_EMIT item_->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text) {
    // The same text again sends no signal, which spares the host a needless read.
    if (text == toolTip_)
        return;
    toolTip_ = text;
    Q_EMIT item_->NewToolTip();
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title == title_)
        return;
    // Stored before the signal, since title() is what the host reads in response.
    title_ = title;
    Q_EMIT item_->NewTitle();
}

#include "StatusNotifierItem.moc"
