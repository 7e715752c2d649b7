#pragma once
#include "platform/SystemOpener.h"

#include <QStringList>

// Test double of the system opener: records every argument handed over.
class RecordingOpener : public SystemOpener::Launcher
{
public:
    RecordingOpener() { SystemOpener::setLauncher(this); }
    ~RecordingOpener() override { SystemOpener::setLauncher(nullptr); }

    void open(const QString &argument) override { opened.append(argument); }

    QStringList opened;
};
