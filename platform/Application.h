#pragma once
#include <QApplication>

// The application object. Handlers run through Handler::run, which reports an
// escaping exception; notify() does the same for anything else that throws
// out of an event, so the program always goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
