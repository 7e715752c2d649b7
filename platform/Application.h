#pragma once
#include <QApplication>

#include <memory>

class QTranslator;

// The application object. Handlers run through Handler::run, which reports an
// escaping exception; notify() does the same for anything else that throws
// out of an event, so the program always goes on.
//
// It also gives Qt's own texts (the print and file dialogs, the context menu
// of the edit boxes) in Italian, whatever the system's language.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;
    bool notify(QObject *receiver, QEvent *event) override;

    // Loads Qt's Italian catalogue from `folder` in place of the one loaded
    // before. False when it is not there: Qt's texts then stay English, and
    // nothing is said, since the program works all the same.
    bool loadQtTexts(const QString &folder);

private:
    std::unique_ptr<QTranslator> m_qtTexts;
};
