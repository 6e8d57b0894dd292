#include "Scripts/Game.h"

/// Endless scenery. Each layer has four copies of one object; a copy that falls behind the camera jumps ahead of the
/// others and takes a new picture.
class WorldGenCaveInsideLocomotive final : public Component {
public:
    struct Layer {
        /// Its first child is the template, which belongs at y 0 with the copies.
        Ref<Node> objsT;
        /// Multiplies the spacing. Below about 0.7, copies would arrive in full view.
        float coefficientOffset = 1;
        List<Sprite> objSpriteList;
        /// Whether a recycled picture is shifted sideways, shifted vertically, tilted and resized.
        bool x = false, y = false, z = false, scale = false;

        List<Ref<Node>> objTList;
        List<Ref<SpriteRenderer>> objSRList;
        Vec2 spriteStartPos{0};

        void Describe(Fields& fields) { FIELDS(objsT, coefficientOffset, objSpriteList, x, y, z, scale); }
    };

    List<Layer> layerList;

    void Describe(Fields& fields) override { FIELDS(layerList); }

    void Start() override {
        cameraT = Camera::Main()->node;
        for (Layer& layer : layerList) Populate(layer);
    }

    void Update() override {
        for (Layer& layer : layerList) Check(layer);
    }

private:
    static constexpr float offset = 40.96f;
    static constexpr int objCount = 4;
    static constexpr Vec2 kShiftX{-5, 5};
    static constexpr Vec2 kShiftY{-2, 1};
    static constexpr Vec2 kTilt{-30, 30};
    static constexpr Vec2 kSize{0.8f, 1.4f};

    static void Populate(Layer& layer) {
        const Ref<Node> first = layer.objsT->Child(0);
        for (int i = 0; i < objCount; ++i) {
            const Ref<Node> objT = i == 0 ? first : first->Clone(layer.objsT);
            if (i > 0) objT->SetPosition({first->Position().x + offset * i * layer.coefficientOffset, 0});
            layer.objTList.push_back(objT);
            layer.objSRList.push_back(objT->GetInChildren<SpriteRenderer>());
        }
        layer.spriteStartPos = layer.objSRList[0]->node->LocalPosition();
    }

    void Check(Layer& layer) const {
        for (int i = 0; i < layer.objTList.Count(); ++i) {
            if (layer.objTList[i]->Position().x < cameraT->Position().x - 2 * offset) return Recycle(layer, i);
        }
    }

    static void Recycle(Layer& layer, int index) {
        Node& objT = *layer.objTList[index];
        SpriteRenderer& picture = *layer.objSRList[index];
        objT.SetLocalPosition(objT.LocalPosition() + Vec2(layer.coefficientOffset * offset * objCount, 0));
        picture.sprite = Random::Pick(layer.objSpriteList);

        Vec2 place = picture.node == &objT ? objT.LocalPosition() : layer.spriteStartPos;
        if (layer.x) place.x += Random::Range(kShiftX);
        if (layer.y) place.y += Random::Range(kShiftY);
        picture.node->SetLocalPosition(place);
        picture.node->SetLocalAngle(layer.z ? Random::Range(kTilt) : 0);
        if (layer.scale) picture.node->SetLocalScale(Random::Range(kSize));
    }

    Ref<Node> cameraT;
};

COMPONENT(WorldGenCaveInsideLocomotive);
