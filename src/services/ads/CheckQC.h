#pragma once

#include "platform/object/Component.h"

// The advert start gate: on the first remote-config notification, and only on that one, it has
// consent asked and then starts the advert services if the remote switch "hien_qc" allows.
class CheckQC : public engine::Component {
  public:
    static constexpr const char* REMOTE_CHECK_QC_KEY = "remote_check_qc";
    static constexpr const char* HIEN_QC_KEY = "hien_qc";

    static CheckQC* Instance() { return _instance.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnRemoteConfigFetched(bool result);
    void OnConsentSettled();

    static inline engine::Ref<CheckQC> _instance;
    bool _isAndroidPlatform = true;
    bool _subscribed = false;
};
