#pragma once
#include "app/HelpTopics.h"
#include "app/LinkForm.h"

class QLabel;
class QPlainTextEdit;

// The help window: one topic's title and text, and a link to the user manual.
class TfrmGuida : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    QLabel *lblTitolo() const { return m_lblTitolo; }
    QPlainTextEdit *txtGuida() const { return m_txtGuida; }
    // The memo's text with its lines joined by CR LF.
    QString guidaText() const;
    void setGuidaText(const QString &text);

protected:
    void openLink() override;

private:
    QLabel *m_lblTitolo = nullptr;
    QPlainTextEdit *m_txtGuida = nullptr;
};

extern TfrmGuida *frmGuida;

// The help command of every section: a new help window owned by the section's
// window, showing the topic, modal, destroyed when it closes.
void openHelpTopic(QWidget *owner, HelpTopic topic);
