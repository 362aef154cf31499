#pragma once
// What the flip counter tells the level's target panel (on the interface floor above): one more flip. The
// panel implements it and the counter finds it in the scene by what it implements.
namespace velmora {

class IFlipReportUI {
public:
    virtual ~IFlipReportUI() = default;
    virtual void ReportFlip() = 0;
};

}  // namespace velmora
