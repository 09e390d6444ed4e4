#include "TitleBarButtons.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace orbidan::ui {

namespace {

const char* const Portal = "org.freedesktop.portal.Desktop";
const char* const PortalPath = "/org/freedesktop/portal/desktop";
const char* const PortalSettings = "org.freedesktop.portal.Settings";
const char* const ButtonsGroup = "org.gnome.desktop.wm.preferences";
const char* const ButtonsKey = "button-layout";
const char* const GnomeDefaultLayout = "appmenu:close";
const char* const Told = "orbidanButtonsTold";  // the window's property, once its decoration was told

bool PortalAnswers(QDBusConnection& bus)
{
    const QDBusConnectionInterface* names = bus.interface();
    if (names == nullptr) return false;
    const QString portal = QString::fromLatin1(Portal);
    return names->isServiceRegistered(portal).value() || names->activatableServiceNames().value().contains(portal);
}

void TellButtons(QDBusConnection& bus)
{
    QDBusMessage change =
        QDBusMessage::createTargetedSignal(bus.baseService(), QString::fromLatin1(PortalPath),
                                           QString::fromLatin1(PortalSettings), QStringLiteral("SettingChanged"));
    change << QString::fromLatin1(ButtonsGroup) << QString::fromLatin1(ButtonsKey)
           << QVariant::fromValue(QDBusVariant(QString::fromLatin1(GnomeDefaultLayout)));
    bus.send(change);
}

// Tells the decorations once a top-level window is first exposed, when its
// decoration exists and listens.
class ButtonsTeller : public QObject {
public:
    explicit ButtonsTeller(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        if (window->parent() == nullptr && !window->property(Told).toBool()) {
            window->setProperty(Told, true);
            QDBusConnection bus = QDBusConnection::sessionBus();
            TellButtons(bus);
        }
        return false;
    }
};

}  // namespace

void StandInForPortalButtons()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || PortalAnswers(bus)) return;
    qApp->installEventFilter(new ButtonsTeller(qApp));
}

}  // namespace orbidan::ui
