#pragma once

// The installation's pictures for those who have none of their own, relative to the working folder.

inline constexpr char kDefaultHeadImage[] = "Resources/images/FriendDetail/defaultHead.png";
inline constexpr char kDefaultServiceHeadImage[] = "Resources/images/FriendDetail/ic_portrait_server_90.png";
inline constexpr char kDefaultCustomerIcon[] = "Resources/images/CommonCtrls/tqim_customer.png";
inline constexpr char kDefaultApplicationIcon[] = "Resources/images/FriendDetail/ic_portrait_public.png";
