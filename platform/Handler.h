#pragma once
#include <QObject>

#include <exception>

#include <functional>
#include <type_traits>
#include <utility>

// The boundary between Qt's event delivery and a window's handlers. Qt's
// delivery is not exception-safe: an exception unwinding through it leaks
// what it was delivering. So every handler runs through Handler::run, which
// reports an escaping exception as the default error report does (a plain
// message box with the message) and lets the program go on.
namespace Handler {

void run(const std::function<void()> &handler);
// The default error report itself.
void report(const std::exception &e);

namespace detail {
template <typename Receiver, typename Method, typename... Args>
void call(Receiver *receiver, Method method, Args &&...args)
{
    if constexpr (std::is_invocable_v<Method, Receiver *, Args...>)
        std::invoke(method, receiver, std::forward<Args>(args)...);
    else
        std::invoke(method, receiver); // a handler that takes none of the signal's arguments
}
} // namespace detail

// Connects a control's signal to a handler of the receiver (a member function,
// taking the signal's arguments or none of them), through run().
template <typename Sender, typename Signal, typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
QMetaObject::Connection connect(Sender *sender, Signal signal, Receiver *receiver, Method method)
{
    return QObject::connect(sender, signal, receiver, [receiver, method](auto &&...args) {
        run([&] { detail::call(receiver, method, args...); });
    });
}

// The same for a function object, which lives as long as the context.
template <typename Sender, typename Signal, typename Function>
    requires(!std::is_member_function_pointer_v<Function>)
QMetaObject::Connection connect(Sender *sender, Signal signal, const QObject *context, Function function)
{
    return QObject::connect(sender, signal, context, [function](auto &&...args) {
        run([&] {
            if constexpr (std::is_invocable_v<Function, decltype(args)...>)
                function(args...);
            else
                function();
        });
    });
}

} // namespace Handler
