#pragma once

// Connects the bundle manager's update query to the older request channel: the request "AppUpdate"
// with the asset version in use, sent without a session, or the reply a combined start-up request
// brought when one did. A reply with a notice is reported to analytics as a version update.
class AssetUpdateQuery {
public:
    static void Install();
};
