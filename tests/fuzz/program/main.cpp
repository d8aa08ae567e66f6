// A libFuzzer program over the decoder ZYV_DECODER. With ZYV_DESCRIBE set it prints each scenario first.
#include <cstdio>
#include <cstdlib>

#include "entry/application.h"
#include "fuzz/decode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zyv::CZyvScsiApp().InitInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zyv::fuzz;
    const Scenario scenario = ZYV_DECODER({data, size});
    if (std::getenv("ZYV_DESCRIBE")) std::fputs(Describe(scenario).c_str(), stderr);

    const Result result = Play(scenario);
    for (const std::string& fault : result.faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
    if (!result.faults.empty()) std::abort();
    return 0;
}
