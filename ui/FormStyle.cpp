// FormStyle: window flags, size and font shared by the program's forms.
#include "FormStyle.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");
}

QFont FormFont(int pixelHeight) {
    static const bool substituted = [] {
        QFont::insertSubstitution(DesignFamily, QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(DesignFamily);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont FormFont() {
    return FormFont(11);
}

namespace {

// Centres the form when it is shown, and again once the window manager has framed it (the frame's size is
// known only then).
class Centring : public QObject {
public:
    explicit Centring(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Show) {
            CentreOnScreen(form_);
            if (QWindow* window = form_->windowHandle(); window && !watchingWindow_) {
                window->installEventFilter(this);
                watchingWindow_ = true;
            }
            framed_ = false;
        } else if (watched != form_ && event->type() == QEvent::Expose && !framed_ &&
                   static_cast<QWindow*>(watched)->isExposed()) {
            framed_ = true;
            QTimer::singleShot(0, form_, [form = form_] { CentreOnScreen(form); });
        }
        return false;
    }

private:
    QWidget* form_;
    bool watchingWindow_ = false;
    bool framed_ = false;
};

} // namespace

void SetUpForm(QDialog* form, const QString& caption, QSize clientSize, Qt::WindowType kind) {
    form->setWindowTitle(caption);
    form->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form->setFixedSize(clientSize);
    form->setFont(FormFont());
    form->setWindowIcon(ProgramIcon());
    new Centring(form);
}

void CentreOnScreen(QWidget* form) {
    if (QGuiApplication::platformName() != u"xcb")
        return;
    const QWidget* parent = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : form->screen();
    if (!screen)
        return;
    const QMargins frame = form->windowHandle() ? form->windowHandle()->frameMargins() : QMargins();
    const QSize outer = form->size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    form->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

// Icons made from pixmaps: no icon-theme lookup at start-up.
QIcon Glyph(const QString& name) {
    return QIcon(QPixmap(QStringLiteral(":/glyph-%1.png").arg(name)));
}

QPixmap ProgramPicture() {
    return QPixmap(QStringLiteral(":/fristuhr.png"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramPicture());
}

QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry) {
    auto* button = new QPushButton(Glyph(glyph), caption, parent);
    return Place(button, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
}
