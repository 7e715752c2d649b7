#include "platform/Application.h"

#include "platform/Messages.h"

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reportException(e);
    } catch (...) {
        Messages::showMessage(QStringLiteral("Errore imprevisto."));
    }
    return false;
}

void Application::reportException(const std::exception &e)
{
    Messages::showMessage(QString::fromLocal8Bit(e.what()));
}
