#include "platform/Application.h"

#include "platform/Handler.h"

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    Handler::run([&] { result = QApplication::notify(receiver, event); });
    return result;
}
