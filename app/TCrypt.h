#pragma once
#include <QString>

#include <stdexcept>

// Raised when a text cannot be read as the number it should hold.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
};

// The cipher of the password file: a 16-bit key register with cipher
// feedback, two upper-case hexadecimal digits per character. Stateless.
class TCrypt
{
public:
    TCrypt() = delete;

    // Text to hexadecimal text: the low byte of each character, enciphered.
    static QString Encripta(const QString &text);
    // Hexadecimal text (either letter case) back to text; a last odd digit is
    // ignored. Throws EConvertError, before producing anything, when a pair is
    // not a hexadecimal number.
    static QString Desencripta(const QString &hex);
};
