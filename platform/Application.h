#pragma once
#include <QApplication>

// The application object. An exception that escapes an event handler is
// reported as a plain message box with its message, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // What the default exception handling shows; used by notify() and by tests.
    static void reportException(const std::exception &e);
};
