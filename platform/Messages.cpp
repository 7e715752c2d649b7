/*
 * Sends every message through one presenter: the one installed by setPresenter, or else a
 * presenter built on QMessageBox and created on first use. That presenter fills a box from the
 * request, gives each requested button a standard role and a label, marks the default, runs the
 * box modally, and maps the clicked button back to the request's Button. notice, question and
 * showMessage only choose the type, the buttons and the default.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

class QtPresenter : public Messages::Presenter
{
public:
    Messages::Button present(const Messages::Request &request) override
    {
        using Messages::Button;
        using Messages::Type;
        // The box is parented to the active window, which may be null when no window of the
        // application is active.
        QMessageBox box(QApplication::activeWindow());
        QString caption;
        switch (request.type) {
        case Type::Warning: box.setIcon(QMessageBox::Warning); caption = QStringLiteral("Attenzione"); break;
        case Type::Information: box.setIcon(QMessageBox::Information); caption = QStringLiteral("Informazione"); break;
        case Type::Error: box.setIcon(QMessageBox::Critical); caption = QStringLiteral("Errore"); break;
        case Type::Confirmation: box.setIcon(QMessageBox::Question); caption = QStringLiteral("Conferma"); break;
        case Type::Custom: caption = QStringLiteral("Velmarin"); break;
        }
        box.setWindowTitle(caption);
        box.setText(request.text);
        QList<QPair<QAbstractButton *, Button>> map;
        for (Button b : request.buttons) {
            QMessageBox::StandardButton sb = QMessageBox::Ok;
            QString label;
            switch (b) {
            case Button::Ok: sb = QMessageBox::Ok; label = QStringLiteral("OK"); break;
            case Button::Cancel: sb = QMessageBox::Cancel; label = QStringLiteral("Annulla"); break;
            case Button::Yes: sb = QMessageBox::Yes; label = QStringLiteral("Sì"); break;
            case Button::No: sb = QMessageBox::No; label = QStringLiteral("No"); break;
            }
            // Standard roles let the box handle Escape and closing; the label then replaces the
            // button's text.
            QAbstractButton *qb = box.addButton(sb);
            qb->setText(label);
            map.append({qb, b});
            if (b == request.defaultButton)
                box.setDefaultButton(static_cast<QPushButton *>(qb));
        }
        box.exec();
        for (const auto &[qb, b] : map) {
            if (box.clickedButton() == qb)
                return b;
        }
        // Closed without a button: the escape button's meaning (Cancel / No), else OK.
        return request.buttons.contains(Button::No) ? Button::No
             : request.buttons.contains(Button::Cancel) ? Button::Cancel : Button::Ok;
    }
};

Messages::Presenter *g_presenter = nullptr;

} // namespace

namespace Messages {

void setPresenter(Presenter *p)
{
    g_presenter = p;
}

Presenter &presenter()
{
    static QtPresenter real;
    // The installed presenter is not owned here; the caller must keep it alive while it stays
    // installed.
    return g_presenter ? *g_presenter : real;
}

void notice(Type type, const QString &text)
{
    // Cancel is offered, but the result is discarded.
    presenter().present({type, text, {Button::Ok, Button::Cancel}, Button::Ok});
}

bool question(const QString &text)
{
    // A box closed without a button reports No, because No is offered, so the answer is false;
    // only No gives false.
    return presenter().present({Type::Confirmation, text, {Button::Yes, Button::No}, Button::Yes}) != Button::No;
}

void showMessage(const QString &text)
{
    presenter().present({Type::Custom, text, {Button::Ok}, Button::Ok});
}

} // namespace Messages
