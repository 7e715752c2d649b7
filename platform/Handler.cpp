/*
 * Runs each handler so no exception escapes: a standard one is shown with its text, any other with
 * a fixed message.
 */
#include "platform/Handler.h"

#include "platform/Messages.h"

namespace Handler {

void run(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        report(e);
    } catch (...) {
        Messages::showMessage(QStringLiteral("Errore imprevisto."));
    }
}

void report(const std::exception &e)
{
    Messages::showMessage(QString::fromLocal8Bit(e.what()));
}

} // namespace Handler
