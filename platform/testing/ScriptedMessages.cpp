/*
 * Plays a queue of prepared entries against the messages the program shows: each message takes the
 * next entry, is checked against its expected type and text when it has one, and gets the entry's
 * answer or its own default button. Every message is kept in order for the readers, and any read
 * clears the unread list; unread messages, mismatches and unused entries are gathered by
 * problems().
 */
#include "platform/testing/ScriptedMessages.h"

#include "platform/testing/LeftOver.h"

namespace {

QString describe(Messages::Type type, const QString &text)
{
    // Indexed by the enum's value, so this order must follow the declaration of Messages::Type.
    static const char *const names[] = {"Warning", "Information", "Error", "Confirmation", "Custom"};
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(names[int(type)]), text);
}

QString describe(Messages::Button button)
{
    static const char *const names[] = {"Ok", "Cancel", "Yes", "No"};
    return QLatin1String(names[int(button)]);
}

} // namespace

ScriptedMessages::ScriptedMessages()
{
    Messages::setPresenter(this);
}

ScriptedMessages::~ScriptedMessages()
{
    Messages::setPresenter(nullptr);
    failOnLeftOver("Scripted messages", problems());
}

void ScriptedMessages::expect(Messages::Type type, const QString &text, std::optional<Messages::Button> answer)
{
    Messages::Request r;
    r.type = type;
    r.text = text;
    m_prepared.append({r, answer});
}

void ScriptedMessages::answer(Messages::Button button)
{
    // With no expected request, this entry matches whatever message comes next.
    m_prepared.append({std::nullopt, button});
}

Messages::Button ScriptedMessages::present(const Messages::Request &request)
{
    m_shown.append(request);
    // Nothing prepared: the message is noted as unread and answered with its own default button.
    if (m_prepared.isEmpty()) {
        m_unread.append(describe(request.type, request.text));
        return request.defaultButton;
    }
    const Prepared next = m_prepared.takeFirst();
    // A mismatch is recorded, but the entry is still consumed and its answer given, so later
    // entries stay paired with later messages.
    if (next.expected && (next.expected->type != request.type || next.expected->text != request.text))
        m_mismatches.append(QStringLiteral("expected %1, shown %2")
                                .arg(describe(next.expected->type, next.expected->text),
                                     describe(request.type, request.text)));
    return next.answer.value_or(request.defaultButton);
}

const QList<Messages::Request> &ScriptedMessages::shown() const
{
    m_unread.clear();
    return m_shown;
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto &r : shown())
        out << r.text;
    return out;
}

QString ScriptedMessages::lastText() const
{
    // shown() is called for its clearing of the unread list; the last message is then read from
    // m_shown directly.
    return shown().isEmpty() ? QString() : m_shown.last().text;
}

Messages::Type ScriptedMessages::lastType() const
{
    return shown().isEmpty() ? Messages::Type::Custom : m_shown.last().type;
}

QStringList ScriptedMessages::takeProblems()
{
    const QStringList out = problems();
    m_unread.clear();
    m_mismatches.clear();
    m_prepared.clear();
    return out;
}

QStringList ScriptedMessages::problems() const
{
    QStringList out;
    for (const QString &m : m_unread)
        out << QStringLiteral("shown, never expected nor read: ") + m;
    out << m_mismatches;
    // An entry without an expected request always carries a button, since only answer() makes such
    // entries.
    for (const Prepared &p : m_prepared) {
        if (p.expected)
            out << QStringLiteral("expected, never shown: ") + describe(p.expected->type, p.expected->text);
        else
            out << QStringLiteral("answer never used: ") + describe(*p.answer);
    }
    return out;
}
