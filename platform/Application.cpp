/*
 * Builds the application object with Qt's Italian catalogue installed. Every event delivery goes
 * through Handler::run, so a throwing handler is reported and the loop goes on.
 */
#include "platform/Application.h"

#include "platform/Handler.h"

#include <QLibraryInfo>
#include <QTranslator>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    loadQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    // If delivery throws, result keeps its false.
    Handler::run([&] { result = QApplication::notify(receiver, event); });
    return result;
}

bool Application::loadQtTexts(const QString &folder)
{
    m_qtTexts.reset(); // a translator takes itself out of the application as it goes
    auto texts = std::make_unique<QTranslator>();
    // On failure the earlier catalogue is already gone, so Qt's texts fall back to English.
    if (!texts->load(QStringLiteral("qtbase_it"), folder))
        return false;
    installTranslator(texts.get());
    m_qtTexts = std::move(texts);
    return true;
}
