#pragma once
// A text label drawn from a character-map image: a grid of equal cells,
// left to right and top to bottom, the first cell holding the character
// `startChar`. Each byte of the text picks a cell; bytes outside the map
// leave a blank cell. Anchor (0, 0); content size (cells × cellWidth,
// cellHeight).

#include <string>

#include "engine/core/Node.h"
#include "engine/core/TextHolder.h"

namespace qv {

class Texture;

class CharMapLabel : public Node, public TextHolder {
public:
    // A null texture gives a label that draws nothing (but keeps its size).
    static CharMapLabel* create(const std::string& text, Texture* charMap, int cellWidth, int cellHeight,
                                int startChar);
    ~CharMapLabel() override;

    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }

    void draw(Renderer& r, const AffineTransform& world) override;

private:
    std::string m_text;
    Texture* m_texture = nullptr;
    int m_cellW = 10, m_cellH = 10, m_start = 0;
};

}  // namespace qv
