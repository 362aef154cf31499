/*
 * Collects draw commands in call order, stamping each with the clip set at that moment, so SetClip
 * must come before the adds it governs.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::AddTriangles(const std::shared_ptr<const Sprite>& sprite, std::span<const UiVertex> vertices) {
    if (vertices.empty()) return;
    // Only the last command may be joined: adding to an earlier one would draw these triangles
    // beneath whatever came between.
    bool joins = !list.empty() && list.back().kind == UiDrawCommand::Kind::Triangles && list.back().sprite == sprite &&
                 list.back().clip == currentClip;
    if (!joins) {
        UiDrawCommand command;
        command.sprite = sprite;
        command.clip = currentClip;
        list.push_back(std::move(command));
    }
    auto& target = list.back().vertices;
    target.insert(target.end(), vertices.begin(), vertices.end());
}

void UiDrawList::AddText(UiTextRun run) {
    if (run.text.empty()) return;
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Text;
    command.text = std::move(run);
    command.clip = currentClip;
    list.push_back(std::move(command));
}

}  // namespace engine
