// A store for the property models to work on, and a record of the keys that they touch.
#pragma once

#include <set>

#include "support/host_fixture.h"
#include "ui/models/adv_properties.h"

namespace zyv {

class ModelFixture : public HostFixture {
protected:
    using Names = std::set<std::string>;

    void Store(std::initializer_list<std::pair<const char*, std::int64_t>> values) {
        for (const auto& [key, value] : values) m_ui.Set(key, static_cast<std::uint32_t>(value));
    }

    void SetScanner(const char* make, const char* model = "") {
        m_ui.SetText("Zyvscsi.Scanner.Make", make);
        m_ui.SetText("scan_model", model);
    }

    // The keys that `work` passes to the store functions with this prefix; a side's key as "key@Back_Side".
    template <class Work>
    static Names KeysOf(std::string_view prefix, Work work) {
        rig::host::StartCallLog(rig::host::Library::Store);
        work();
        Names names;
        for (const rig::host::Call& call : rig::host::TakeCallLog()) {
            if (!call.function.starts_with(prefix) || call.key == "ui.bag") continue;
            const std::string attribute = call.attribute.substr(call.attribute.find('.') + 1);
            names.insert(attribute == "Value" ? call.key : call.key + "@" + attribute);
        }
        return names;
    }

    template <class Model>
    Names KeysSavedBy(const Model& model) {
        return KeysOf("BGS_Set", [&] { EXPECT_EQ(model.Save(m_bag), 0); });
    }

    template <class Model>
    Model Loaded() {
        Model model;
        EXPECT_GE(model.Load(m_bag), 0);
        return model;
    }

    const host::Bag m_bag{m_host.handle};
    const rig::host::Bag m_ui = m_host.ui;
};

}  // namespace zyv
