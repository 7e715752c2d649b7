#pragma once
#include <QList>
#include <QString>

// The three forms of message every window uses: notice, question, plain message box.
namespace Messages {

enum class Type { Warning, Information, Error, Confirmation, Custom };
enum class Button { Ok, Cancel, Yes, No };

struct Request
{
    Type type = Type::Custom;
    QString text;
    QList<Button> buttons;
    Button defaultButton = Button::Ok;
};

// Shows a request and returns the button chosen. The real presenter uses QMessageBox.
class Presenter
{
public:
    virtual ~Presenter() = default;
    virtual Button present(const Request &request) = 0;
};

// Installs a presenter (tests); nullptr restores the real one.
void setPresenter(Presenter *presenter);
Presenter &presenter();

// Notice: warning, information or error with OK and Cancel; the answer is not used.
void notice(Type type, const QString &text);
inline void warning(const QString &text) { notice(Type::Warning, text); }
inline void information(const QString &text) { notice(Type::Information, text); }
inline void error(const QString &text) { notice(Type::Error, text); }

// Question with Yes (default) and No: returns false only when the answer is No.
bool question(const QString &text);

// Plain message box: the text alone, OK only.
void showMessage(const QString &text);

} // namespace Messages
