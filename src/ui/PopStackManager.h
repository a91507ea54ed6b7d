#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/app/D_MonoSingleton.h"
#include "src/ui/UIArgs.h"

class BaseUI;

// One queued panel: its path, its SetData arguments, an action run on the shown panel and its place.
struct PopData {
    std::string UIName;
    UIArgs objs;
    std::function<void(BaseUI*)> customAction;
    int popIndex = 0;

    PopData(std::string uiName, UIArgs objects, std::function<void(BaseUI*)> action, int index)
        : UIName(std::move(uiName)), objs(std::move(objects)), customAction(std::move(action)),
          popIndex(index) {}
};

// A queue of pop-up panels shown one after another: the next is shown when the previous has closed.
class PopStackManager : public D_MonoSingleton<PopStackManager> {
public:
    std::vector<PopData> PopStack;
    Engine::Handle<BaseUI> CurPopUI;
    std::vector<Engine::Handle<BaseUI>> uisFromLastPop;

    // Queued before the first entry with a greater index (equal indices keep their order); shows nothing.
    void Push(const std::string& uiName, int popIndex, std::function<void(BaseUI*)> customAction,
              UIArgs objs);
    void Pop();
    void OnUIShow(BaseUI* ui);
    void OnUIClose(BaseUI* ui);
    void Clear() { PopStack.clear(); }

protected:
    void OnAwake() override { uisFromLastPop.clear(); }

private:
    void OnCurPopUIClose();
};
