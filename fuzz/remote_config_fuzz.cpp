// What the stand-in server's file may hold, fetched at start-up as the game does: the services
// copy every remote key into the store, and the game's typed reads take them from there.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "platform/Engine.h"
#include "platform/json/JsonText.h"
#include "platform/store/KeyValueStore.h"
#include "services/CloudServicesManager.h"
#include "services/HV_Data.h"
#include "services/HV_RemoteConfig.h"
#include "services/JsonFileRemoteConfig.h"
#include "services/MemoryEventSink.h"
#include "services/RemoteConfigService.h"

using namespace HalvaneSDK;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file("remote_config.json");
    engine::QuietLog quiet;
    const std::string text = fuzz::Text(data, size);
    file.Write(text);
    engine::SetStore(nullptr);
    SetAnalytics(std::make_unique<MemoryEventSink>());
    SetRemoteConfig(std::make_unique<JsonFileRemoteConfig>(file.Path()));
    CloudServicesManager::ResetQuit();
    {
        engine::Engine engine;
        engine.CreateObject("services")->AddComponent<CloudServicesManager>();
        engine.Step(1 / 60.f);
    }
    const RemoteConfigService& remote = RemoteConfig();
    if (const HV_RemoteConfig* asset = HV_RemoteConfig::Load())
        for (const RemoteConfigData& entry : asset->Data()) {
            HV_Data::GetIntData(entry.VariableName);
            HV_Data::GetBoolData(entry.VariableName);
            HV_Data::GetStringData(entry.VariableName);
        }
    // Keys the asset does not list are read too, as a newer server might send them.
    const auto values = engine::TryParseJson(text);
    if (values && values->is_object())
        for (const auto& [key, value] : values->items()) {
            remote.GetDouble(key);
            remote.GetBool(key);
            remote.GetString(key);
        }
    return 0;
}
