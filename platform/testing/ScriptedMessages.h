#pragma once
#include "platform/Messages.h"

#include <QList>
#include <QStringList>

#include <optional>

// Test double of the message seam: records every message shown and answers
// with the prepared answers in order (the default button when none is left).
//
// Every message must be foreseen: prepared with expect() or answer() before it
// comes, or read through shown(), texts(), lastText() or lastType() after it
// came. At its destruction the double fails the running test when a message
// was neither, or when something prepared was never used.
class ScriptedMessages : public Messages::Presenter
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    // The next message is this one, and gets `answer` (its default button when none).
    void expect(Messages::Type type, const QString &text, std::optional<Messages::Button> answer = {});
    // The next message, whatever it says, gets this answer.
    void answer(Messages::Button button);

    Messages::Button present(const Messages::Request &request) override;

    // What was shown, in order. Reading counts every message so far as seen.
    const QList<Messages::Request> &shown() const;
    QStringList texts() const;
    QString lastText() const;
    Messages::Type lastType() const;
    // Forgets what was shown; a message nobody read is still reported.
    void clear() { m_shown.clear(); }

    // What the destruction would report (empty when every message was
    // foreseen and everything prepared was used), handed over instead.
    QStringList takeProblems();

private:
    QStringList problems() const;

    struct Prepared
    {
        std::optional<Messages::Request> expected; // type and text; none: any message
        std::optional<Messages::Button> answer;
    };

    QList<Messages::Request> m_shown;
    QList<Prepared> m_prepared;
    mutable QStringList m_unread; // shown, not prepared, not yet read
    QStringList m_mismatches;
};
