#pragma once
// Shown once: another game of ours, with its picture and texts from the settings and a button to its store
// page.
#include "game/core/settings/SettingsRecords.h"
#include "game/ui/social/ShownPopUp.h"

#include <optional>

namespace velmora {

class CrossPromotionPopUp : public ShownPopUp {
public:
    engine::Ref<engine::Image> promotionImage;
    engine::Ref<engine::Text> title;        // optional
    engine::Ref<engine::Text> description;  // optional
    engine::Ref<engine::Button> downloadButton;
    std::optional<CrossPromotionInfo> promotionInfo;  // the settings' record as it was when shown

    static void Fields(engine::FieldTable<CrossPromotionPopUp>& t);

    void Init() override;
    void DownloadClicked();

protected:
    void Shown() override;
};

}  // namespace velmora
