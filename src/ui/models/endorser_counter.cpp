// Keeps the stored start value in step with the scanner's counter, so the next batch goes on from there.
#include <algorithm>

#include "platform/host/setting_keys.h"
#include "ui/models/endorser_text_properties.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

// Each single step wraps between `max` and 0; from above `max`, a step up leads to 0.
std::uint32_t StepUp(std::uint32_t value, std::uint32_t steps, std::uint32_t max) {
    // The sum is formed in 64 bits so that it cannot wrap at 32. With max 99, 98 plus 3 steps
    // gives 101 % 100 = 1, the same as going 99, 0, 1.
    return static_cast<std::uint32_t>((std::uint64_t{std::min(value, max)} + steps) %
                                      (std::uint64_t{max} + 1));
}

std::uint32_t StepDown(std::uint32_t value, std::uint32_t steps, std::uint32_t max) {
    if (steps <= value) return value - steps;
    // Past 0 the count goes on from `max`: 1 less 3 steps with max 99 gives 99 - (3 - 1 - 1) % 100
    // = 98. The unsigned subtraction cannot wrap, because this line is reached only with steps >
    // value.
    return max - static_cast<std::uint32_t>((steps - value - 1) % (std::uint64_t{max} + 1));
}

// What becomes of the stored start value: left alone, set to the number on the page, or set one
// page step beyond that number.
enum class CounterAction { Leave, KeepPrinted, Step };

// The scanner has itself moved its counter for a patch sheet that resets or advances it.
CounterAction ActionFor(SettingReader& page) {
    std::string printed;
    page.ReadText(key::kEaText, printed, SettingReader::kShortText);
    if (printed.empty()) return CounterAction::Leave;

    const bool incCapable = page.Number(key::kImprinterIncrOnPatchCapable) != 0;
    const bool resetCapable = page.Number(key::kImprinterResetOnPatchCapable) != 0;
    const std::uint32_t enable = page.Number(key::kEaPageIndexEnable);
    const bool incOnPatch = enable & counter_bit::kIncOnPatch;
    const bool resetOnPatch = enable & counter_bit::kResetOnPatch;
    if (!incOnPatch && !resetOnPatch) return CounterAction::Step;

    const std::int32_t patch = page.Number(key::kPatchCodeDetected);
    // PatchCodeFromTypeBit answers 0 for an unknown bit, so `patch > 0` keeps a page with patch
    // code 0 from matching such a setting.
    const auto carries = [&](const char* typeKey) {
        return PatchCodeFromTypeBit(page.Number(typeKey)) == patch && patch > 0;
    };
    if (resetCapable && resetOnPatch && carries(key::kEaPageIndexResetPatchType)) {
        return CounterAction::KeepPrinted;
    }
    // When patch sheets advance the counter, a page without that patch leaves the start value
    // alone. With only the reset in force, a page without the reset patch falls through to a
    // normal step.
    if (incCapable && incOnPatch) {
        return carries(key::kEaPageIndexIncPatchType) ? CounterAction::KeepPrinted : CounterAction::Leave;
    }
    return CounterAction::Step;
}

}  // namespace

bool EndorserTextProperties::CountsUp() const {
    using namespace step_mode;
    return m_nStepMode == kUpByOne || m_nStepMode == kUpByTwo || m_nStepMode == kUpBySize;
}

bool EndorserTextProperties::CountsDown() const {
    using namespace step_mode;
    return m_nStepMode == kDownByOne || m_nStepMode == kDownByTwo || m_nStepMode == kDownBySize;
}

// The by-size modes answer m_nStepSize as it is, which is 0 for a counter that stands still;
// Stepped then returns its value unchanged.
std::int32_t EndorserTextProperties::StepsPerPage() const {
    using namespace step_mode;
    if (m_nStepMode == kUpBySize || m_nStepMode == kDownBySize) return m_nStepSize;
    return m_nStepMode == kUpByTwo || m_nStepMode == kDownByTwo ? 2 : 1;
}

// Going back in a mode that counts down means stepping up, hence the comparison with `forwards`.
// The limit depends on the printer type and the chosen digit count, so the model has to be loaded
// first.
std::uint32_t EndorserTextProperties::Stepped(std::uint32_t value, bool forwards) const {
    const std::int32_t steps = StepsPerPage();
    if (steps <= 0) return value;
    const std::uint32_t max = GetCounterMax(GetDigitChoice(m_nDigitIndex));
    return CountsUp() == forwards ? StepUp(value, steps, max) : StepDown(value, steps, max);
}

int EndorserTextProperties::AdvancePageCounter(host::Bag bag, std::uint32_t feederMask) {
    if (feederMask == 0) return status::kOk;
    // Only a negative result stops the work, because Load may answer kAbsent.
    if (const int result = Load(bag); result < 0) return result;
    host::Bag pageBag;
    if (const int result = bag.OpenCurrentBag(pageBag); result < 0) return result;
    SettingWriter settings(bag, GetEndorserSideAttribute(bag));
    if (settings.Failed()) return settings.Status();

    // The printed number comes from the current page's bag, while the new start value goes to the
    // host's bag under the endorser's side.
    SettingReader page = SettingReader::Over(pageBag);
    const CounterAction action = ActionFor(page);
    if (action == CounterAction::Leave) return page.Status();
    const std::uint32_t printed = page.Number(key::kEaPageIndex);
    if (page.Failed()) return page.Status();

    // m_nStartValue keeps the value that Load gave it; only the store moves on.
    settings.Write(
        {{key::kEaPageIndexStartValue, action == CounterAction::Step ? Stepped(printed, true) : printed}});
    return settings.Status();
}

int EndorserTextProperties::RewindPageCounter(host::Bag bag, std::uint32_t feederMask) {
    if (feederMask == 0) return status::kOk;
    if (const int result = Load(bag); result < 0) return result;
    SettingWriter settings(bag, GetEndorserSideAttribute(bag));
    const std::uint32_t next = settings.Stored(key::kEaPageIndexStartValue);
    if (settings.Failed()) return settings.Status();

    // The page is not consulted here: when counting up by two, a stored 7 becomes 5, in the model
    // as well as in the store.
    m_nStartValue = Stepped(next, false);
    settings.Write({{key::kEaPageIndexStartValue, m_nStartValue}});
    return settings.Status();
}

}  // namespace zyv
