#include <gmock/gmock.h>

#include "entry/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The tests link the module's layers directly, so nothing loads it for them.
    zyv::CZyvScsiApp app;
    app.InitInstance();
    const int result = RUN_ALL_TESTS();
    app.ExitInstance();
    return result;
}
