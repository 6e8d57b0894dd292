#include "Scripts/LVLs/LVL8/ElevatorLVL8.h"

/// Calls the sister along and readies the elevator to leave. The computer reveals it.
class CallSisterLVL8 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(sister, elevator, callAC);
    }

    void Start() override {
        ActionObject::Start();
        node->SetActive(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        PlaySound(callAC);
        sister->UnFreez();
        elevator->NextLVL();
    }

private:
    Ref<SisterLVL8> sister;
    Ref<ElevatorLVL8> elevator;
    AudioClip callAC;
};
COMPONENT(CallSisterLVL8);
