#pragma once

#include <string>

#include "framework/web/json_controller.h"
#include "framework/web/service_url.h"
#include "online/service/post.h"

// Asks the user service to delete an account.
class AccountDeletionController {
 public:
  using Request = ZV::Json::JsonController<ZV::Json::JsonBase>;

  // The identifier is posted as it is, even when empty.
  static Request RequestAccountDeletion(const std::string& generate_id, Request::Success success,
                                        engine::Action failure) {
    return Request(ZV::Url::AccountDeletion("RequestAccountDeletion"), std::move(success), std::move(failure),
                   {Zolv::WebService::Post::Generate_Id, generate_id});
  }
};
