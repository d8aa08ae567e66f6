// Runs the application object when the library is loaded and unloaded. Only the .qmd itself links this.
#include <exception>

#include "entry/application.h"

namespace zyv {
namespace {

class LoadedModule {
public:
    LoadedModule() noexcept {
        try {
            m_app.InitInstance();
        } catch (const std::exception&) {
            // Only the help path is lost; the host can still scan.
        }
    }
    ~LoadedModule() { m_app.ExitInstance(); }

private:
    CZyvScsiApp m_app;
};

LoadedModule g_module;

}  // namespace
}  // namespace zyv
