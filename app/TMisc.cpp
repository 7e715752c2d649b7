/*
 * Forwards the argument unchanged to SystemOpener::open.
 */
#include "app/TMisc.h"

#include "platform/SystemOpener.h"

void TMisc::Open(const QString &argument)
{
    SystemOpener::open(argument);
}
