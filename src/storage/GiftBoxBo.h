#pragma once

// Records of the reward widgets that carry nothing yet; kept so the lobby can name them.
struct GiftBoxBo {};
struct GoodsItemVo {};
