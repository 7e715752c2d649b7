// The test doubles are header-only; this keeps the library non-empty.
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"
