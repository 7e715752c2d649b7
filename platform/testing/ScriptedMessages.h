#pragma once
#include "platform/Messages.h"

#include <QList>

// Test double of the message seam: records every message shown and answers
// with the prepared answers in order (the default button when none is left).
class ScriptedMessages : public Messages::Presenter
{
public:
    ScriptedMessages() { Messages::setPresenter(this); }
    ~ScriptedMessages() override { Messages::setPresenter(nullptr); }

    Messages::Button present(const Messages::Request &request) override
    {
        shown.append(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.defaultButton;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto &r : shown)
            out << r.text;
        return out;
    }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    Messages::Type lastType() const { return shown.isEmpty() ? Messages::Type::Custom : shown.last().type; }
    void clear() { shown.clear(); }

    QList<Messages::Request> shown;
    QList<Messages::Button> answers;
};
