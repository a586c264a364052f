#pragma once
// A sprite with a numbered list of images (texture names), of which it
// shows one; views switch it by number (piece colours, counts, ranks).
// Image 0 is the one it was made with.

#include <string>
#include <vector>

#include "ael/AEXml.h"
#include "engine/render/Sprite.h"

class SpriteSlot : public qv::Sprite {
public:
    static SpriteSlot* create();
    ~SpriteSlot() override = default;

    void addTexture(const std::string& name);
    // Shows the whole of image `index`; an index outside the list changes
    // nothing.
    void setTextureIDX(int index);
    const std::vector<std::string>& getTextures() const { return m_textures; }

private:
    std::vector<std::string> m_textures;
};

// "file" (image 0, with "texRect"), "file1", "file2", … up to the first
// missing number, "texIDX" (the image shown at first).
qv::Node* SpriteSlotFromXml(AEL::AEXml* element);
