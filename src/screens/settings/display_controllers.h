/*
 * Ties pairs of show and hide toggles to the settings holders. The template takes the holder and
 * its two member functions as arguments, so each alias below is a complete component with no code
 * of its own. On start the stored value picks a toggle; from then on the toggles are the source,
 * and the holder is overwritten on every frame.
 */
#pragma once

#include "engine/widgets/toggle.h"
#include "state/settings_holders.h"

namespace Config {

// One display switch: a pair of toggles over a holder's query and setter, both of which speak of what is hidden.
template <class Holder, bool (Holder::*IsHidden)() const, void (Holder::*SetHidden)(int)>
class DisplayConfigController : public engine::Component {
 public:
  // Both have to be assigned before OnStart, which uses them without looking them up.
  engine::Ref<engine::Toggle> toggleIsShow;
  engine::Ref<engine::Toggle> toggleIsDontShow;

 protected:
  void OnStart() override { ((*Holder::Instance().*IsHidden)() ? toggleIsDontShow : toggleIsShow)->SetOn(true); }
  // The bool reaches the setter as an int: 1 hides, 0 shows.
  void OnFrame() override { (*Holder::Instance().*SetHidden)(toggleIsDontShow->IsOn()); }
};

using SupportConfigController = DisplayConfigController<SupportConfigHolder, &SupportConfigHolder::IsSupportShow,
                                                        &SupportConfigHolder::SetIsSupportShow>;
using StatusConfigController = DisplayConfigController<StatusConfigHolder, &StatusConfigHolder::IsStatusShow,
                                                       &StatusConfigHolder::SetIsStatusShow>;
using SyukeiConfigController = DisplayConfigController<SyukeiConfigHolder, &SyukeiConfigHolder::IsSyukeiShow,
                                                       &SyukeiConfigHolder::SetIsSyukeiShow>;
using BackEffectConfigController =
    DisplayConfigController<BackEffectConfigHolder, &BackEffectConfigHolder::IsBackEffectShow,
                            &BackEffectConfigHolder::SetIsBackEffectShow>;
using ResultConfigController = DisplayConfigController<ResultConfigHolder, &ResultConfigHolder::IsResultShow,
                                                       &ResultConfigHolder::SetIsResultShow>;

}  // namespace Config

using SituationConfigController =
    Config::DisplayConfigController<SituationConfigHolder, &SituationConfigHolder::IsSituationShow,
                                    &SituationConfigHolder::SetIsSituationShow>;
