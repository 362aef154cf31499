#pragma once
// What the flip counter tells the level's target widget: one more flip. The widget implements it; the
// counter finds it in the scene on first use and skips it when the scene has none.
namespace velmora {

class IFlipReportUI {
public:
    virtual ~IFlipReportUI() = default;
    virtual void ReportFlip() = 0;
};

}  // namespace velmora
