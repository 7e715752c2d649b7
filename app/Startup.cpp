/*
 * Creates the program's windows from one ordered table and stores each both in its global pointer
 * and in a list kept in creation order. run() sets up the application, creates the windows, shows
 * the first one and runs the event loop. It then destroys everything in reverse order and resets
 * every global to null.
 */
#include "app/Startup.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmPassword.h"
#include "app/TfrmSplash.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmExpEtichette.h"
#include "archive/TfrmTrovaEtichette.h"
#include "archive/TfrmWebCam.h"
#include "platform/Application.h"
#include "reports/TfrmReportDialog.h"
#include "sheets/TfrmEtichette.h"
#include "sheets/TfrmImportaEtichette.h"
#include "sheets/TfrmMenuStampa.h"

#include <functional>
#include <vector>

namespace {

struct WindowSlot
{
    std::function<Form *()> create;
    std::function<void()> clear;
};

template <typename T>
WindowSlot slot(T *&global)
{
    // The lambdas capture the global pointer variable itself by reference, so create assigns the
    // new window to it and clear sets it back to null.
    return {[&global]() -> Form * { global = new T(); return global; },
            [&global]() { global = nullptr; }};
}

// The creation order of the windows.
std::vector<WindowSlot> windowOrder()
{
    return {
        slot(frmPassword),
        slot(frmAvvio),
        slot(frmCambiaPassword),
        slot(frmGuida),
        slot(frmInfo),
        slot(frmSplash),
        slot(frmArchivioDati),
        slot(frmWebCam),
        slot(frmTrovaEtichette),
        slot(frmExpEtichette),
        slot(frmAnteprimaAna),
        slot(frmStampaAna),
        slot(frmMenuStampa),
        slot(frmEtichette_G),
        slot(frmImportaEtichette),
        slot(frmAnteprima_G),
        slot(frmStampa_G),
        slot(frmEtichette_M),
        slot(frmAnteprima_M),
        slot(frmStampa_M),
        slot(frmEtichette_P),
        slot(frmAnteprima_P),
        slot(frmStampa_P),
    };
}

std::vector<Form *> g_created;

} // namespace

namespace Startup {

void createWindows(std::size_t count)
{
    const std::vector<WindowSlot> order = windowOrder();
    // Stops at count or at the table's end: createWindows(2) makes only frmPassword and frmAvvio.
    // Windows are appended to g_created, which only destroyWindows() empties.
    for (std::size_t i = 0; i < order.size() && i < count; ++i)
        g_created.push_back(order[i].create());
}

Form *mainWindow()
{
    return g_created.empty() ? nullptr : g_created.front();
}

const std::vector<Form *> &createdWindows()
{
    return g_created;
}

void destroyWindows()
{
    const auto order = windowOrder();
    for (auto it = g_created.rbegin(); it != g_created.rend(); ++it)
        delete *it;
    g_created.clear();
    // Every global in the table is reset, including those of windows never created.
    for (const WindowSlot &s : order)
        s.clear();
}

int run(int &argc, char **argv, std::size_t windowCount)
{
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Etichette"));
    // The program ends only through its own exit commands.
    app.setQuitOnLastWindowClosed(false);
    createWindows(windowCount);
    // With the table's order, the first created window is frmPassword.
    mainWindow()->show();
    const int rc = app.exec();
    // Runs after the loop ends, so the windows outlive every event they handle.
    destroyWindows();
    return rc;
}

} // namespace Startup
